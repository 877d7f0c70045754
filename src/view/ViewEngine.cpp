#include "view/ViewEngine.h"

#include "controller/utils/appUtil/ScreenSize.h"
#include "view/ContentImageProvider.h"
#include "view/component/LateCommitFilter.h"
#include "view/component/picture/PictureProvider.h"
#include "view/component/picture/ShapedImageProvider.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QResource>

// Generated for the two modules. Nothing else names these functions, so the linker would leave them out.
void qml_register_types_Kamro_App();
void qml_register_types_Kamro();

namespace {

void installFonts()
{
    // They are embedded uncompressed, so that the font database can read the program's own bytes: a font
    // added by its file name would be copied whole onto the heap.
    for (const QFileInfo &file : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFontFromData(QResource(file.filePath()).uncompressedData());
    // The emoji font is too large to embed. It goes ahead of DejaVu Sans, whose few emoji have no colour.
    QFont::insertSubstitutions("Roboto", {"Noto Color Emoji", "DejaVu Sans"});
    QGuiApplication::setFont(QFont("Roboto"));
}

} // namespace

ViewEngine::ViewEngine()
{
    [[maybe_unused]] static const bool isPrepared = [] {
        qml_register_types_Kamro_App();
        qml_register_types_Kamro();
        // For the dialogs of Qt Quick, which the gallery loads on first use.
        QQuickStyle::setStyle("Basic");
        installFonts();
        return true;
    }();
    addImportPath(":/qt/qml");
    addImageProvider(ContentImageProvider::NAME, new ContentImageProvider);
    addImageProvider("picture", new PictureProvider(ScreenSize::runtimeDPI()));
    addImageProvider("shaped", new ShapedImageProvider(*this));

    // Made now, so that it has followed the input method from the first word on. It lasts for the run.
    LateCommitFilter::instance();

    setOutputWarningsToStandardError(false);
    connect(this, &QQmlEngine::warnings, this, &ViewEngine::report);
}

void ViewEngine::report(const QList<QQmlError> &warnings)
{
    for (const QQmlError &warning : warnings) {
        if (warning.description().endsWith(ContentImageProvider::FAILURE))
            continue;
        qWarning().noquote() << warning.toString();
        emit warned(warning);
    }
}

#include "moc_ViewEngine.cpp"
