import QtQuick
import QtQuick.Layouts
import Kamro

// The frame of the sign-in and the registration screens: their fields go between the logo and the social buttons.
BaseView {
    id: root

    required property BaseLoginViewVO loginState
    property alias title: bar.title
    property alias fields: fieldColumn.data
    readonly property SocialSignIn social: loginState.social

    function onBackButton() {
        if (!webView.active)
            loginState.goBack();
        else if (webView.item?.["canGoBack"])
            webView.item["goBack"]();
        else
            social.cancel();
    }

    // Closes a soft keyboard while the form is sent. The input keeps the focus, so that a sign-in that fails
    // can be mended at once.
    function closeKeyboard() {
        UIUtil.hideKeyboard();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        onBackRequested: root.onBackButton()
    }

    FormColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        visible: !webView.active

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            Layout.bottomMargin: 16
            size: 72
            source: LoginAssets.REGISTER_LOGO_ICON
        }

        ColumnLayout {
            id: fieldColumn

            Layout.fillHeight: false
            spacing: 12
        }

        RowLayout {
            Layout.fillHeight: false
            spacing: 12

            Separator {
                Layout.fillWidth: true
            }

            SecondaryLabel {
                text: Texts.get("BaseLoginView.or")
                font.pixelSize: 13
            }

            Separator {
                Layout.fillWidth: true
            }
        }

        GoogleAuthenticateButtonSkin {
            objectName: "runLoginViaGoogle"
            Layout.fillWidth: true
            text: Texts.get("BaseLoginView.google")
            onClicked: root.social.runLoginViaGoogle()
        }

        FacebookAuthenticateButtonSkin {
            objectName: "runLoginViaFacebook"
            Layout.fillWidth: true
            text: Texts.get("BaseLoginView.facebook")
            onClicked: root.social.runLoginViaFacebook()
        }

        TermsLink {
            objectName: "openTerms"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            onClicked: root.loginState.openTerms()
        }
    }

    // Loaded by address, so that the web engine costs nothing until it is first used.
    Loader {
        id: webView

        objectName: "webView"
        anchors.fill: parent
        anchors.topMargin: StyleConst.ACTION_BAR_HEIGHT - 1 + root.social.statusBarHeight
        active: root.social.pageUrl !== ""
        visible: active
        focus: active
        Component.onCompleted: setSource(UIUtil.urlOf("SignInWebView"), { social: root.social })
    }
}
