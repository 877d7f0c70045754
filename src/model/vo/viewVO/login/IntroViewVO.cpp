/*
 * Fills the introduction with its three modes and selects one, all at construction.
 */
#include "model/vo/viewVO/login/IntroViewVO.h"

#include "assets/IntroAssets.h"
#include "model/consts/enums/AppViewType.h"

IntroViewVO::IntroViewVO()
    : BaseViewStateVO(AppViewType::INTRO_VIEW, "IntroView")
{
    // The order gives the index its meaning: 0 is collaboration, 1 is privacy and 2 is instant
    // answers.
    modesCollection().append({
        std::make_shared<IntroModeVO>(
            IntroMode::COLLABORATION, "Collaborative messenger",
            "Making things happen. Together. Bringing all team collaboration in one place.",
            IntroAssets::COLLABORATE_INTRO_ICON),
        std::make_shared<IntroModeVO>(IntroMode::PRIVATE_AND_SAFE, "Private and safe",
                                      "Only the people whom you invite see what a room holds.",
                                      IntroAssets::PRIVATE_AND_SAFE_ICON),
        std::make_shared<IntroModeVO>(IntroMode::INSTANT_AND_ENGAGING, "Instant and engaging",
                                      "Share a picture, ask a question, and hear back at once.",
                                      IntroAssets::INSTANT_AND_ENGAGING_ICON),
    });
    // The list has to be filled by now, since the index is looked up in it.
    m_selectedIntroMode = modesCollection().at(m_selectedModeIndex);
}

#include "moc_IntroViewVO.cpp"
