#pragma once

#include "demo-service/http/Response.h"

namespace demo {

// A small page that reads well on a phone. The content is HTML.
Response page(const QString &title, const QString &content);

// The page of the product's web site at that path; throws a Refusal when there is none.
Response sitePage(const QString &path);

} // namespace demo
