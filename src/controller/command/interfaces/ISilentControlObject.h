#pragma once

// Command data that can ask a remote command to run without the busy spinner.
class ISilentControlObject
{
public:
    virtual bool isSilent() const = 0;

protected:
    ~ISilentControlObject() = default;
};
