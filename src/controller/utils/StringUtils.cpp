#include "controller/utils/StringUtils.h"

#include <QRegularExpression>

QString StringUtils::substitute(const QString &pattern, const QStringList &values)
{
    static const QRegularExpression placeholder(R"(\{(\d+)\})");

    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(pattern)) {
        result += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        result += values.value(match.capturedView(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return result + pattern.sliced(copied);
}

QString StringUtils::getFileExtension(const QString &fileName, bool lowerCase)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    if (dot < 0)
        return {};
    const QString extension = fileName.sliced(dot + 1);
    return lowerCase ? extension.toLower() : extension;
}

QString StringUtils::escapeCarriageReturn(const QString &text)
{
    return text.trimmed().replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\r\n");
}

QString StringUtils::getFileSizeString(double bytes)
{
    const double kilobytes = bytes / 1024;
    return kilobytes < 1024 ? QString::number(kilobytes, 'f', 1) + " kb"
                            : QString::number(kilobytes / 1024, 'f', 1) + " mb";
}
