/*
 * Loads the categories, converts them against those already held, and replaces the owner's list in
 * one step once they are sorted.
 */
#include "controller/command/room/GetRoomCategoriesCommand.h"

#include "controller/command/interfaces/RoomObjects.h"
#include "controller/utils/CollectionUtil.h"
#include "model/vo/CategoryVO.h"

void GetRoomCategoriesCommand::execute()
{
    RemoteCommand::execute();

    const auto owner = data().object<IGetCategoriesObject>();
    const auto onResult = handler([this, owner](const kit::RestResultEvent &reply) {
        auto fresh =
            CollectionUtil::getVOCollection(reply.result, owner->categories(), &CategoryVO::id, "SubjectId");
        // Categories with an equal order keep their sequence: orders 2, 1, 2 become 1, 2, 2 with
        // the two 2s unswapped.
        std::ranges::stable_sort(fresh, {}, &CategoryVO::order);
        owner->categories().assign(std::move(fresh));
        onCategoriesLoaded();
    });
    service().getCategories(onResult, handler([this, owner] {
                                // A failed load leaves an empty list, not the categories of an
                                // earlier one.
                                owner->categories().clear();
                                onFault();
                            }));
}
