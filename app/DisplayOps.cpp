/*
 * Maps each chart's view setting to one draw call on a CDisplayOps, whose derived class does the
 * drawing.
 */
#include "app/DisplayOps.h"

void DrawPressureChartByView(CDisplayOps& display, const DisplaySwitches& views)
{
    // Only view 1 picks bars; any other value, 0 or out of range, gets the line chart.
    if (views.m_pressureView == 1)
        display.DrawPressureBarChart();
    else
        display.DrawPressureLineChart();
}

void DrawUvChartByView(CDisplayOps& display, const DisplaySwitches& views)
{
    if (views.m_uvView == 1)
        display.DrawUvBarChart();
    else
        display.DrawUvLineChart();
}

void DrawRainChartByView(CDisplayOps& display, const DisplaySwitches& views)
{
    if (views.m_rainView == 1)
        display.DrawRainBarChart();
    else
        display.DrawRainLineChart();
}

void DrawAllCharts(CDisplayOps& display, const DisplaySwitches& views)
{
    DrawPressureChartByView(display, views);
    DrawUvChartByView(display, views);
    display.DrawTemperatureChart();
    DrawRainChartByView(display, views);
    DrawWindChartByView(display, views);
}

void DrawWindChartByView(CDisplayOps& display, const DisplaySwitches& views)
{
    // The rose needs both views at 3; with speed 3 and direction 1 the direction bar chart is
    // drawn, with speed 3 and direction 2 the direction chart.
    if (views.m_windSpeedView == 3 && views.m_windDirectionView == 3)
        display.DrawWindRoseChart();
    else if (views.m_windSpeedView == 1)
        display.DrawWindSpeedBarChart();
    else if (views.m_windSpeedView == 2)
        display.DrawWindSpeedLineChart();
    else if (views.m_windDirectionView == 1)
        display.DrawWindDirectionBarChart();
    else
        display.DrawWindDirectionChart();
}

// Draws all charts in one call; an override may spread them out.
void CDisplayOps::DrawAllChartsInTurn(const DisplaySwitches& views) { DrawAllCharts(*this, views); }
