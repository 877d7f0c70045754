/*
 * Turns a byte count into a short text: 2500000 becomes 2500, then 2.5 with the unit MB.
 */
#include "model/vo/FileVO.h"

QString FileVO::formatFileSize(double bytes)
{
    double value = bytes / 1000;
    const char *unit = " KB";
    for (const char *larger : {" MB", " GB"}) {
        // Exactly 1000 keeps the smaller unit.
        if (value > 1000) {
            value /= 1000;
            unit = larger;
        }
    }
    return QString::number(value, 'f', 1) + unit;
}

#include "moc_FileVO.cpp"
