# Sets `variable` to the files under the current folder that match the patterns, as relative paths.
function(kamro_glob variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Runs moc again when a target gains a file. CMake does so only when a CMakeLists.txt changes, which a glob avoids.
function(kamro_moc_new_files folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(sources ${target} SOURCES)
        string(MD5 digest "${sources}")
        if(NOT digest STREQUAL "${${target}_SOURCES_DIGEST}")
            set(${target}_SOURCES_DIGEST ${digest} CACHE INTERNAL "")
            get_target_property(output ${target} BINARY_DIR)
            file(REMOVE ${output}/${target}_autogen/timestamp)
        endif()
    endforeach()
    get_directory_property(folders DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(child IN LISTS folders)
        kamro_moc_new_files(${child})
    endforeach()
endfunction()

# Precompiles the Qt and standard headers that nearly every file includes, and any others that are named.
function(kamro_precompile target)
    target_precompile_headers(${target} PRIVATE
        <QAbstractListModel> <QCoreApplication> <QDateTime> <QDir> <QFile> <QJsonArray> <QJsonDocument>
        <QJsonObject> <QObject> <QPointer> <QRegularExpression> <QUrl> <QVariant>
        <algorithm> <any> <functional> <memory> <optional> <ranges> <vector> ${ARGN})
endfunction()

# Makes a static library a QML module. Whoever links the library gets the module's types and files with it.
function(kamro_qml_module target)
    cmake_parse_arguments(module "" URI "" ${ARGN})
    string(REPLACE . / path ${module_URI})
    # The byte code is all that is used: C++ for each binding would double the build for no measurable gain.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} VERSION 1.0 RESOURCE_PREFIX /qt/qml OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path}
        NO_PLUGIN NO_LINT ${ARGN})

    # The generated registration includes each header by its bare name.
    kamro_glob(headers *.h)
    list(TRANSFORM headers PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM headers REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        APPEND PROPERTY INCLUDE_DIRECTORIES ${folders})
endfunction()
