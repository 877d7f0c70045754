#pragma once

#include "kit/reflections/TransformerUtil.h"

namespace kit {

// A value object that copies itself by reflection, and can choose the class that is built in its place.
class BaseVO : public ValueObject
{
    Q_OBJECT

public:
    // A deep copy, transient fields included.
    template<class T>
    static std::shared_ptr<T> clone(const T &original)
    {
        return std::static_pointer_cast<T>(TransformerUtil::clone(original));
    }

    // Transient fields come along only from an object of this object's class.
    void copyProperties(const ValueObject &source)
    {
        TransformerUtil::populateItem(*this, source, !source.metaObject()->inherits(metaObject()));
    }

    virtual void synchronizeWith(const ValueObject &source) { TransformerUtil::synchronize(*this, source); }
    virtual bool equals(const ValueObject *other) const { return other == this; }
    // The class to build for a row that is to become an object of this class.
    virtual const QMetaObject &getItemType(const QJsonObject &) const { return *metaObject(); }
};

} // namespace kit
