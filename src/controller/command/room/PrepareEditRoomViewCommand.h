#pragma once

#include "controller/command/room/GetRoomCategoriesCommand.h"

#include <QPointer>

class BaseViewStateVO;
class EditRoomViewVO;

// Fills the room editor from its editing room, and with the categories to choose from.
class PrepareEditRoomViewCommand : public GetRoomCategoriesCommand
{
protected:
    void execute() override;
    // The editor opens only over the screen that asked for it, not over one that the user has gone on to.
    void onCategoriesLoaded() override;
    kit::Result prepareCompleteData(const kit::Result &) override;

private:
    std::shared_ptr<EditRoomViewVO> m_editor;
    QPointer<BaseViewStateVO> m_opener;
};
