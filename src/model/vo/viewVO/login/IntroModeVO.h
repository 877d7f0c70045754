/*
 * Holds what the introduction shows for one mode, and the keys of the three modes.
 */
#pragma once

#include "model/vo/BaseVO.h"

namespace IntroMode {
inline const QString COLLABORATION = "Collaborative";
inline const QString PRIVATE_AND_SAFE = "PrivateAndSafe";
inline const QString INSTANT_AND_ENGAGING = "InstantAndEngaging";
} // namespace IntroMode

// One way of presenting the product.
class IntroModeVO : public BaseVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, mode, setMode)
    KIT_FIELD(QString, modeName, setModeName)
    KIT_FIELD(QString, description, setDescription)
    KIT_FIELD(QString, image, setImage)

public:
    // Every argument has a default, so an empty mode can be made. The constructor is explicit, so
    // a lone string does not turn into a mode unnoticed.
    explicit IntroModeVO(const QString &mode = {}, const QString &modeName = {},
                         const QString &description = {}, const QString &image = {})
        : m_mode(mode)
        , m_modeName(modeName)
        , m_description(description)
        , m_image(image)
    {}
};
