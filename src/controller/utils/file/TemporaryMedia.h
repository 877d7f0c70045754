#pragma once

#include <QIODevice>

#include <functional>
#include <optional>

// A file alone in a fresh temporary folder, which whoever uploads the file deletes.
struct TemporaryMedia
{
    QString file;
    QString directory;

    // Names the file after the time of day and lets `write` fill it. A failure leaves nothing behind.
    static std::optional<TemporaryMedia> create(const QString &prefix, const QString &extension,
                                                const std::function<bool(QIODevice &)> &write);
};
