#pragma once

#include "platform/IMediaPicker.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QVariantMap>

#include <optional>

namespace platform {

// The gallery is a file dialog, and the camera an overlay on the window. Both are QML, loaded on first use,
// so that neither Qt Multimedia nor the dialogs are linked in or slow the start.
class LinuxMediaPicker : public QObject, public IMediaPicker
{
    Q_OBJECT

public:
    bool isSupported(Source source) override;
    void launch(Source source, Handlers handlers) override;

private slots:
    void onFileChosen(const QUrl &file);
    void onCaptured(const QUrl &file);
    void onCancelled();
    void onFailed();

private:
    QObject *create(const QString &type, const QVariantMap &properties = {});
    bool openGallery();
    bool openCamera(bool isVideo);
    void finish(const std::function<void(const Handlers &)> &report);

    QPointer<QObject> m_gallery; // kept, so that it opens where it was left
    QPointer<QObject> m_cameras;
    QPointer<QObject> m_overlay;
    std::optional<QTemporaryDir> m_captureFolder;
    std::optional<Handlers> m_handlers;
};

} // namespace platform
