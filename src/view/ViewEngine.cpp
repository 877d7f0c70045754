#include "view/ViewEngine.h"

#include "view/ContentImageProvider.h"

#include <QQuickStyle>

// Generated for the two modules. Nothing else names these functions, so the linker would leave them out.
void qml_register_types_Kamro_App();
void qml_register_types_Kamro();

ViewEngine::ViewEngine()
{
    [[maybe_unused]] static const bool isPrepared = [] {
        qml_register_types_Kamro_App();
        qml_register_types_Kamro();
        QQuickStyle::setStyle("Basic");
        return true;
    }();
    addImportPath(":/qt/qml");
    addImageProvider(ContentImageProvider::NAME, new ContentImageProvider);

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
