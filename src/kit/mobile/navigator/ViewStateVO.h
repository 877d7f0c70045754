#pragma once

#include "kit/navigation/StateVO.h"

namespace kit {

// A state together with the name of the screen that shows it.
class ViewStateVO : public StateVO
{
    Q_OBJECT
    KIT_TRANSIENT_FIELD(QString, view, setView)
    KIT_TRANSIENT_FIELD(QString, title, setTitle)

public:
    explicit ViewStateVO(const QString &stateType = {}, const QString &view = {},
                         CommandClass prepareCommand = nullptr);

    // A title of its own stays.
    void synchronizeWith(const ValueObject &source) override;
};

} // namespace kit
