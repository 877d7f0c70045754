/*
 * Carries one hold through raising and lowering, and reports each change to AppSpinnerUtil, which
 * recomputes its flags.
 */
#include "controller/utils/appUtil/BusyHold.h"

#include "controller/utils/appUtil/AppSpinnerUtil.h"

namespace {
constexpr auto SAFETY_TIME = 20s;
}

void BusyHold::raise()
{
    m_isKeptUntilShown = false;
    // Started before add(), which asks isShown() at once. Raising again restarts the full time.
    m_safety.start(SAFETY_TIME, [] { AppSpinnerUtil::instance().follow(); });
    m_isUp = true;
    AppSpinnerUtil::instance().add(*this);
}

void BusyHold::lower()
{
    // Makes a repeated call harmless, such as the destructor's after an explicit lower().
    if (!std::exchange(m_isUp, false))
        return;
    m_safety.stop();
    AppSpinnerUtil::instance().remove(*this);
}

void BusyHold::lowerOnceShown()
{
    // A hold that is down is not marked.
    m_isKeptUntilShown = m_isUp;
}
