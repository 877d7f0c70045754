import QtQuick
import QtQuick.Templates as T
import Kamro

// Shows the one screen that the navigator asks for, and slides the next one in.
T.StackView {
    id: host

    function show(state: BaseViewStateVO, transition: int) {
        const operation = transition === StateViewNavigator.Push ? T.StackView.PushTransition
                        : transition === StateViewNavigator.Pop ? T.StackView.PopTransition : T.StackView.Immediate;
        replace(null, UIUtil.urlOf(state.view), { viewState: state, objectName: state.view }, operation);
    }

    function goBack() {
        (currentItem as BaseView)?.callBackButtonHandler();
    }

    focus: true
    Keys.onEscapePressed: goBack()

    pushEnter: Slide { fromX: host.width }
    pushExit: Slide { toX: -host.width }
    popEnter: Slide { fromX: -host.width }
    popExit: Slide { toX: host.width }

    Connections {
        target: AppViewNavigator

        function onScreenRequested(state, transition) { host.show(state, transition); }
        function onViewDataChanged(state) { host.currentItem["viewState"] = state; }
        function onBackKeyPressed() { host.goBack(); }
    }

    component Slide: Transition {
        id: slide

        property real fromX
        property real toX

        NumberAnimation {
            property: "x"
            from: slide.fromX
            to: slide.toX
            duration: 250
            easing.type: Easing.OutCubic
        }
    }
}
