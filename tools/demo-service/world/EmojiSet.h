#pragma once

#include "demo-service/http/Response.h"

namespace demo {

// A few pictures of an emoji set, at "emoji/v1/72x72/{code}.png": enough to show pictures beside characters
// whose pictures are missing.
class EmojiSet
{
public:
    static constexpr QStringView ROOT = u"emoji";

    // 404 for a code that the set lacks.
    static Response serve(const QString &path);
};

} // namespace demo
