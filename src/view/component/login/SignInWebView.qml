import QtQuick
import QtWebEngine
import Kamro

// A provider's pages. The profile is off the record and goes with the view, so no cookie outlasts a sign-in.
WebEngineView {
    id: root

    required property SocialSignIn social

    focus: true
    profile: WebEngineProfile {
        offTheRecord: true
    }

    Component.onCompleted: url = social.pageUrl
    onContextMenuRequested: request => request.accepted = true
    onNavigationRequested: request => {
        if (request.isMainFrame && root.social.intercept(request.url))
            request.reject();
    }
}
