#pragma once

#include <QString>

#include <memory>

class InvokeDataVO;

class InvokeParseUtil
{
public:
    InvokeParseUtil() = delete;

    // The room and space that a launch link names; null for a text that does not hold "://" exactly once, or
    // that names no room key.
    static std::shared_ptr<InvokeDataVO> parseInvokeArgumentsNew(const QString &argument);
};
