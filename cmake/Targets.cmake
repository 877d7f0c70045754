# Sets `variable` to the files under the current folder that match the patterns, as relative paths.
function(kamro_glob variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Precompiles the Qt and standard headers that nearly every file includes, and any others that are named.
function(kamro_precompile target)
    target_precompile_headers(${target} PRIVATE
        <QAbstractListModel> <QCoreApplication> <QDateTime> <QDir> <QFile> <QJsonArray> <QJsonDocument>
        <QJsonObject> <QObject> <QPointer> <QRegularExpression> <QUrl> <QVariant>
        <algorithm> <any> <functional> <memory> <optional> <ranges> <vector> ${ARGN})
endfunction()
