#pragma once

#include "kit/Singleton.h"
#include "kit/reflections/ValueObject.h"

// A picture to show, and the one that shows until it has loaded.
class MaskedSource : public kit::ValueObject
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, source, setSource)
    KIT_FIELD(QString, defaultSource, setDefaultSource)
    KIT_FIELD(bool, isMasked, setIsMasked) // cut to a circle

public:
    explicit MaskedSource(const QString &source = {}, const QString &defaultSource = {},
                          bool isMasked = false)
        : m_source(source)
        , m_defaultSource(defaultSource)
        , m_isMasked(isMasked)
    {}
};
