#pragma once

#include <QString>

namespace platform {

// Whether a downloaded file may go to the desktop's default application: only a kind whose viewer only shows
// it (documents, text that is read, such as notes, tables, logs, patches, subtitles, mail and sources,
// pictures, sound, video, archives), by its name and by what its bytes start with alike, past any padding.
// Not what its handler runs, installs, imports or connects to, nor a script, page, vector picture, playlist,
// stream or session pointer, XML document of no viewer's type or office file with macros, which may run
// something or reach the network when it is opened, whatever its name claims. A name without a known
// extension is judged by its bytes.
class ViewableFile
{
public:
    ViewableFile() = delete;

    static bool isViewable(const QString &path);
};

} // namespace platform
