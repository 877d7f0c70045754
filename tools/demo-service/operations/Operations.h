#pragma once

#include "demo-service/operations/Call.h"

namespace demo {

using Operation = Response (*)(const Call &);
using Operations = QMap<QString, Operation>;

// Null when no operation or upload handler has that name.
Operation findOperation(const QString &name);

Operations accountOperations();
Operations roomOperations();
Operations spaceOperations();
Operations cardOperations();
Operations pollOperations();
Operations commentOperations();
Operations uploadHandlers();

// The poll that a call's "Answ1" to "Answ5" and their options describe.
Poll pollOf(const Call &call);

} // namespace demo
