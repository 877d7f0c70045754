/*
 * Runs one pick at a time, from launch() to a single report through its handlers. A set m_handlers
 * marks the pick as under way. A choice, a capture, the back key and a failure all end in
 * finish(), which takes down what the launch set up and reports from the event loop. The QML
 * objects belong to the window's content item, and the QPointers turn null when they go with it.
 */
#include "platform/linux/LinuxMediaPicker.h"

#include "platform/IClock.h"
#include "platform/linux/LinuxRuntime.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

namespace platform {

namespace {

QQuickWindow *window()
{
    return qobject_cast<QQuickWindow *>(LinuxRuntime::instance().window());
}

QUrl picturesFolder()
{
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    return QUrl::fromLocalFile(pictures.exists() ? pictures.path() : QDir::homePath());
}

// What Qt draws inside the window where the desktop offers no file dialog; otherwise null.
QObject *inWindowFileDialog()
{
    const QObjectList &children = window()->children();
    const auto dialog = std::find_if(children.begin(), children.end(), [](const QObject *child) {
        // Matched by name, because the class is private to Qt.
        return child->inherits("QQuickFileDialogImpl");
    });
    return dialog == children.end() ? nullptr : *dialog;
}

} // namespace

bool LinuxMediaPicker::isSupported(Source source)
{
    if (source == Source::Gallery) {
        // A creation that failed before, for example for want of a window, left the pointer null
        // and is tried again here.
        if (!m_gallery)
            m_gallery = create("GalleryDialog", {{"currentFolder", picturesFolder()}});
        return m_gallery;
    }
    if (!m_cameras)
        m_cameras = create("Cameras");
    // Stays false when the QML could not be loaded.
    bool hasCamera = false;
    if (m_cameras)
        QMetaObject::invokeMethod(m_cameras, "hasCamera", Q_RETURN_ARG(bool, hasCamera));
    return hasCamera;
}

void LinuxMediaPicker::launch(Source source, Handlers handlers)
{
    // A double tap: the first launch has the user's attention.
    if (m_handlers)
        return callLater(0ms, this, handlers.cancelled);

    // Set before anything opens, because a failed opening also ends in finish(), which needs the
    // handlers.
    m_handlers = std::move(handlers);
    LinuxRuntime::instance().interceptBackKey([this] { onCancelled(); });
    const bool isOpen = source == Source::Gallery ? openGallery() : openCamera(source == Source::VideoCamera);
    if (!isOpen)
        onFailed();
}

QObject *LinuxMediaPicker::create(const QString &type, const QVariantMap &properties)
{
    QQmlEngine *engine = window() ? qmlEngine(window()) : nullptr;
    if (!engine)
        return nullptr;

    QQmlComponent component(engine, QUrl("qrc:/platform/picker/" + type + ".qml"));
    QObject *object = component.createWithInitialProperties(properties);
    // This parent only settles ownership. The visual parent is a separate property, which
    // openCamera() passes in itself.
    if (object)
        object->setParent(window()->contentItem());
    else
        qWarning().noquote() << component.errorString();
    return object;
}

bool LinuxMediaPicker::openGallery()
{
    if (!isSupported(Source::Gallery))
        return false;

    // Connected by name, since signals declared in QML have no C++ member to point to. The gallery
    // outlives the pick, so finish() has to disconnect it, or each launch would add another
    // connection.
    connect(m_gallery, SIGNAL(chosen(QUrl)), this, SLOT(onFileChosen(QUrl)));
    connect(m_gallery, SIGNAL(rejected()), this, SLOT(onCancelled()));
    m_gallery->setProperty("parentWindow", QVariant::fromValue(window()));
    QMetaObject::invokeMethod(m_gallery, "open");
    // Looked up after open(), when a dialog drawn in the window can be among its children.
    m_gallery->setProperty("inWindowDialog", QVariant::fromValue(inWindowFileDialog()));
    return true;
}

bool LinuxMediaPicker::openCamera(bool isVideo)
{
    // Each launch gets a fresh folder, which is invalid when it could not be made.
    if (!window() || !m_captureFolder.emplace().isValid())
        return false;

    m_overlay = create("CameraOverlay", {{"parent", QVariant::fromValue(window()->contentItem())},
                                         {"isVideo", isVideo},
                                         {"folder", m_captureFolder->path()}});
    if (!m_overlay)
        return false;

    connect(m_overlay, SIGNAL(captured(QUrl)), this, SLOT(onCaptured(QUrl)));
    connect(m_overlay, SIGNAL(cancelled()), this, SLOT(onCancelled()));
    return QMetaObject::invokeMethod(m_overlay, "open");
}

void LinuxMediaPicker::onFileChosen(const QUrl &file)
{
    finish([file](const Handlers &handlers) { handlers.picked({.file = file.toLocalFile()}); });
}

void LinuxMediaPicker::onCaptured(const QUrl &file)
{
    // Once open, the file outlasts its folder.
    auto stream = std::make_shared<QFile>(file.isLocalFile() ? file.toLocalFile() : file.path());
    // A file that cannot be opened is passed on as a null stream.
    if (!stream->open(QIODevice::ReadOnly))
        stream.reset();
    finish([stream](const Handlers &handlers) { handlers.picked({.stream = stream}); });
}

void LinuxMediaPicker::onCancelled()
{
    finish([](const Handlers &handlers) { handlers.cancelled(); });
}

void LinuxMediaPicker::onFailed()
{
    finish([](const Handlers &handlers) { handlers.failed(); });
}

// Needs m_handlers to be set, as it is dereferenced below. The back key handler and the
// connections that lead here therefore last no longer than the pick.
void LinuxMediaPicker::finish(const std::function<void(const Handlers &)> &report)
{
    LinuxRuntime::instance().interceptBackKey({});
    for (QObject *picker : {m_gallery.data(), m_overlay.data()}) {
        if (picker) {
            // Comes before close(), whose signals could otherwise lead back in here and end the
            // same pick twice.
            picker->disconnect(this);
            QMetaObject::invokeMethod(picker, "close");
        }
    }
    // Deleted later, because the overlay may be the sender of the signal that is being handled
    // now.
    if (QObject *overlay = std::exchange(m_overlay, nullptr))
        overlay->deleteLater();
    m_captureFolder.reset();

    // The handlers move into the queued call and m_handlers is empty at once, so that the report
    // can already launch the next pick.
    callLater(0ms, this, std::bind_front(report, *std::exchange(m_handlers, std::nullopt)));
}

} // namespace platform

#include "moc_LinuxMediaPicker.cpp"
