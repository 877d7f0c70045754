#pragma once

#include "kit/Singleton.h"
#include "kit/reflections/ValueObject.h"

// The base of the domain's value objects, with the hooks that a merge calls on an object that it keeps.
class BaseVO : public kit::ValueObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Takes the persistent fields of a fresh object of the same class.
    virtual void copyProperties(const BaseVO &) {}
    // Recomputes what depends on the fields.
    virtual void update() {}
    virtual bool equals(const BaseVO *) const { return false; }
};

class BaseIdVO : public BaseVO
{
    Q_OBJECT
    QML_ANONYMOUS
    KIT_FIELD(QString, id, setId)

public:
    bool equals(const BaseVO *other) const override
    {
        const auto *identified = qobject_cast<const BaseIdVO *>(other);
        return identified && identified->id() == id();
    }
};
