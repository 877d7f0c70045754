#pragma once

#include "controller/command/room/GetRoomCategoriesCommand.h"

class EditRoomViewVO;

// Fills the room editor from its editing room, and with the categories to choose from.
class PrepareEditRoomViewCommand : public GetRoomCategoriesCommand
{
protected:
    void execute() override;
    kit::Result prepareCompleteData(const kit::Result &) override;

private:
    std::shared_ptr<EditRoomViewVO> m_editor;
};
