#pragma once

#include "kit/Loose.h"
#include "kit/reflections/Field.h"

namespace kit {

// The root of everything that reflection fills, lists hold and commands pass on. Always made with
// make_shared. QML gets one through a property or a list, never as a method's result, which QML would take to
// be its own.
class ValueObject : public QObject, public std::enable_shared_from_this<ValueObject>
{
    Q_OBJECT

public:
    ValueObject() = default;
};

} // namespace kit
