#pragma once

#include "kit/reflections/BaseVO.h"

// What a reply that reports a failure converts to.
class NullVO : public kit::BaseVO
{
    Q_OBJECT
};

// A reply that carries a "status". Any status but "ok" makes it a NullVO.
class RemoteResultVO : public kit::BaseVO
{
    Q_OBJECT

public:
    const QMetaObject &getItemType(const QJsonObject &source) const override
    {
        const bool hasFailed = source.contains("status") && source["status"] != "ok";
        return hasFailed ? NullVO::staticMetaObject : *metaObject();
    }
};
