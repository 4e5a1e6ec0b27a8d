// Long pieces of the main window's work taken a step a message, so that the window answers between
// them: the small charts drawn one by one, and work that goes on in a later message.
#include "app/OrvelleDlg.h"

#include <utility>

void COrvelleDlg::DrawAllChartsInTurn(const DisplaySwitches&)
{
    // Each chart is drawn by its view when its step comes.
    ShowReadingInTurn(STEP_UV_CHART | STEP_PRESSURE_CHART | STEP_RAIN_CHART | STEP_WIND_CHART | STEP_TEMPERATURE_CHART);
}

void COrvelleDlg::GoOnInTurn(std::function<void()> step)
{
    m_workSteps.push_back(std::move(step));
    if (m_hWnd == nullptr || !::PostMessageW(m_hWnd, WM_NEXT_WORK_STEP, 0, 0)) {
        // No window to post to: the steps waiting run here, in their order.
        while (!m_workSteps.empty())
            OnNextWorkStep(0, 0);
    }
}

LRESULT COrvelleDlg::OnNextWorkStep(WPARAM, LPARAM)
{
    if (m_workSteps.empty())
        return 0;
    std::function<void()> step = std::move(m_workSteps.front());
    m_workSteps.pop_front();
    step();
    return 0;
}
