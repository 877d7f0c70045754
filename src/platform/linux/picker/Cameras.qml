import QtMultimedia

// Tells whether the machine has a camera right now.
MediaDevices {
    function hasCamera(): bool {
        return videoInputs.length > 0;
    }
}
