import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia

// The phone's camera screen: takes one photo, or records one video, into `folder`.
Popup {
    id: root

    required property bool isVideo
    required property string folder
    readonly property bool isRecording: recorder.recorderState === MediaRecorder.RecordingState
    property string problem

    signal captured(url file)
    signal cancelled

    function shoot() {
        problem = "";
        if (!isVideo)
            photo.captureToFile(folder + "/photo.jpg");
        else if (isRecording)
            recorder.stop();
        else
            recorder.record();
    }

    function clock(milliseconds: int): string {
        const seconds = Math.floor(milliseconds / 1000);
        return Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0");
    }

    width: parent.width
    height: parent.height
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    palette.window: "black"
    palette.windowText: "white"
    palette.highlight: "#488EF1"
    onClosed: cancelled()

    background: Rectangle {
        color: root.palette.window
    }

    MediaDevices {
        id: devices
    }

    AudioInput {
        id: microphone
    }

    Camera {
        id: camera

        onErrorOccurred: root.problem = "The camera isn't available. Another application may be using it."
    }

    // The viewfinder changes its sink as it is first shown, which stalls a session that is already running.
    Timer {
        interval: 300
        running: root.opened
        onTriggered: {
            session.videoOutput = viewfinder;
            camera.start();
            session.camera = camera;
        }
    }

    CaptureSession {
        id: session

        audioInput: root.isVideo && devices.audioInputs.length > 0 ? microphone : null

        imageCapture: ImageCapture {
            id: photo

            onImageSaved: (request, path) => root.captured("file://" + path)
            onErrorOccurred: root.problem = "The photo couldn't be taken."
        }

        recorder: MediaRecorder {
            id: recorder

            outputLocation: "file://" + root.folder + "/video.mp4"
            mediaFormat.fileFormat: MediaFormat.MPEG4
            onErrorOccurred: root.problem = "The video couldn't be recorded."
            onRecorderStateChanged: {
                if (recorderState === MediaRecorder.StoppedState && error === MediaRecorder.NoError)
                    root.captured(actualLocation);
            }
        }
    }

    VideoOutput {
        id: viewfinder

        anchors.fill: parent
        anchors.bottomMargin: controls.height
    }

    Label {
        objectName: "problem"
        anchors.centerIn: viewfinder
        width: parent.width - 48
        text: root.problem || (camera.active ? "" : "Waiting for the camera…")
        font.pixelSize: 15
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        style: Text.Outline
    }

    Item {
        id: controls

        anchors.bottom: parent.bottom
        width: parent.width
        height: 104

        Button {
            objectName: "cancel"
            anchors.verticalCenter: parent.verticalCenter
            x: 12
            height: 44
            text: "Cancel"
            font.pixelSize: 15
            flat: true
            onClicked: root.close()
        }

        AbstractButton {
            id: shutter

            objectName: "shoot"
            anchors.centerIn: parent
            width: 68
            height: 68
            focus: true
            enabled: root.isVideo ? camera.active : photo.readyForCapture
            opacity: !enabled ? 0.4 : down ? 0.7 : 1
            Accessible.role: Accessible.Button
            Accessible.name: !root.isVideo ? "Take the photo" : root.isRecording ? "Stop recording" : "Start recording"
            onClicked: root.shoot()

            background: Rectangle {
                radius: width / 2
                color: "transparent"
                border.width: 4
                border.color: shutter.visualFocus ? root.palette.highlight : root.palette.windowText

                Rectangle {
                    anchors.centerIn: parent
                    width: root.isRecording ? 28 : 54
                    height: width
                    radius: root.isRecording ? 4 : width / 2
                    color: root.isVideo ? "#E06055" : root.palette.windowText
                }
            }
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 36
            visible: root.isRecording
            text: root.clock(recorder.duration)
            font.pixelSize: 17
        }
    }
}
