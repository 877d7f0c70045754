/*
 * Finds a handler by its wire name in one map, merged from the operation groups on first use.
 */
#include "demo-service/operations/Operations.h"

namespace demo {

Operation findOperation(const QString &name)
{
    static const Operations all = [] {
        Operations operations;
        // A name in two groups ends up with the later group's handler.
        for (const auto group : {accountOperations, roomOperations, spaceOperations, cardOperations,
                                 pollOperations, commentOperations, uploadHandlers})
            operations.insert(group());
        return operations;
    }();
    return all.value(name);
}

} // namespace demo
