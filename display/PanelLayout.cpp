/*
 * Holds the positions, sizes and captions of the main window's display elements in per-element
 * vectors, rebuilt from per-language tables. LoadLanguageElements copies the tables and channel
 * names in. RelayoutPanels then picks one of eight layouts for the upper panel (forecast,
 * pressure, UV) and one for the lower panel (rain, wind speed, wind direction) from three on/off
 * switches each, and reruns a layout only when that choice or a chart view changed. The layouts
 * move elements with Place relative to the table positions and park unused ones with Hide, which
 * IsHidden and LegendNameRoom recognise.
 */
#include "display/PanelLayout.h"

#include "display/PanelGeometry.h"
#include "display/PanelLabels.h"
#include "texts/TextTables.h"

#include <algorithm>

namespace {

// Element index whose inner right edge bounds a legend name.
constexpr int TEMPERATURE_FRAME = 52;
constexpr int FRAME_EDGE = 3;        // a frame's etched line and a pixel clear of it
constexpr int LEGEND_NAME_GAP = 6;   // two blanks of the painted labels' font

bool IsFrameElement(int element)
{
    return std::any_of(std::begin(kPanelFrames), std::end(kPanelFrames),
                       [element](const FrameElement& f) { return f.element == element; });
}

bool IsPaintedLabel(int element)
{
    return std::find(std::begin(kPaintedLabels), std::end(kPaintedLabels), element) != std::end(kPaintedLabels);
}

bool IsSwitch(int value) { return value == 0 || value == 1; }

// Each switch is one bit: forecast on, pressure off and UV on give 1 + 0 + 4 = 5. Any value other
// than 0 or 1 selects ALL_SHOWN_VARIANT.
int VariantOf(int first, int second, int third)
{
    if (!IsSwitch(first) || !IsSwitch(second) || !IsSwitch(third))
        return ALL_SHOWN_VARIANT;
    return first + 2 * second + 4 * third;
}

bool InRange(int index) { return index >= 0 && index < DISPLAY_ELEMENT_COUNT; }

}  // namespace

int UpperVariantOf(const DisplaySwitches& s) { return VariantOf(s.m_showForecast, s.m_showPressure, s.m_showUv); }

int LowerVariantOf(const DisplaySwitches& s) { return VariantOf(s.m_showRain, s.m_showWindSpeed, s.m_showWindDirection); }

bool CPanelLayout::IsHidden(int element) const
{
    // Matches Hide's parking spot exactly, so it holds only while the client size is the one used
    // when hiding.
    return HasElements() && InRange(element) && m_elemX[element] == m_clientWidth + 100 &&
           m_elemY[element] == m_clientHeight + 100;
}

int CPanelLayout::LegendNameRoom(int element, int language) const
{
    if (!HasElements() || !InRange(element))
        return 0;
    const int left = m_elemX[element], top = m_elemY[element];
    // The name fills one line of its label font below top.
    const int bottom = top + PanelLabelFont(element, language).height;
    // The limit starts at the temperature frame's right edge, less its etched line.
    int right = m_elemX[TEMPERATURE_FRAME] + m_elemW[TEMPERATURE_FRAME] - FRAME_EDGE;
    for (int k = LOWER_PANEL_FIRST; k < DISPLAY_ELEMENT_COUNT; ++k) {
        // Only shown, non-frame lower-panel elements to the right of the name can narrow it.
        if (k == element || IsHidden(k) || IsFrameElement(k) || m_elemX[k] <= left)
            continue;
        int kBottom = m_elemY[k] + m_elemH[k];
        // Painted labels count only when they have text, and then only as tall as their font.
        if (IsPaintedLabel(k)) {
            if (m_elemCaption[k].IsEmpty() || m_elemCaption[k] == HIDDEN_CAPTION)
                continue;
            kBottom = m_elemY[k] + PanelLabelFont(k, language).height;
        }
        // Any vertical overlap with the name's line makes that element's left edge the new limit.
        if (m_elemY[k] < bottom && top < kBottom)
            right = std::min(right, m_elemX[k]);
    }
    // Never below 1: left 100, frame limit 397 and an overlapping element at 250 give 250 - 100 -
    // 6 = 144.
    return std::max(1, right - left - LEGEND_NAME_GAP);
}

void CPanelLayout::SetElement(int index, int x, int y, int width, int height, const wchar_t* caption)
{
    if (!HasElements() || !InRange(index))
        return;
    m_elemX[index] = x;
    m_elemY[index] = y;
    // A zero width or height keeps the current size, which Hide relies on.
    if (width != 0 && height != 0) {
        m_elemW[index] = width;
        m_elemH[index] = height;
    }
    // A null caption clears the text.
    m_elemCaption[index] = caption ? caption : L"";
}

void CPanelLayout::LoadLanguageElements(int language, const std::wstring (&channelNames)[6])
{
    // The tables must point at the language before they are copied below.
    PointLayoutTables(language);
    PointCurrentLanguageViews(language);
    m_elemX.assign(g_layoutX, g_layoutX + DISPLAY_ELEMENT_COUNT);
    m_elemY.assign(g_layoutY, g_layoutY + DISPLAY_ELEMENT_COUNT);
    m_elemW.assign(g_layoutWidth, g_layoutWidth + DISPLAY_ELEMENT_COUNT);
    m_elemH.assign(g_layoutHeight, g_layoutHeight + DISPLAY_ELEMENT_COUNT);
    m_elemCaption.assign(DISPLAY_ELEMENT_COUNT, CString());
    CopyLabels(0, DISPLAY_ELEMENT_COUNT - 1);
    // Channel names replace the table captions of the six sensor name elements.
    for (int i = 0; i < 6; ++i)
        m_elemCaption[ELEM_FIRST_SENSOR_NAME + i] = channelNames[i];
    // The elements lie at the tables' places: no variant is applied until the panels are laid out
    // again (a layout put off while the chart window was shown runs whole when it closes).
    m_appliedUpperVariant = m_appliedLowerVariant = -1;
}

void CPanelLayout::CopyLabels(int first, int last)
{
    for (int k = first; k <= last; ++k)
        m_elemCaption[k] = g_currentPanelLabels[k];
}

void CPanelLayout::RelayoutPanels(const DisplaySwitches& s, int language, bool force)
{
    if (!HasElements())
        return;
    const int upper = UpperVariantOf(s);
    // The upper layout reruns when forced, when its variant differs, or when the pressure or UV
    // view changed.
    if (force || upper != m_appliedUpperVariant || s.m_pressureView != m_appliedChartType[APPLIED_PRESSURE] ||
        s.m_uvView != m_appliedChartType[APPLIED_UV]) {
        // The labels point at the language first, so CopyLabels reads the right set.
        PointCurrentLanguageViews(language);
        CopyLabels(0, UPPER_PANEL_LAST);
        // The variant runs before OnUpperPanelLaidOut; the applied values are stored afterwards,
        // so an identical next call does nothing.
        RunUpperVariant(upper);
        OnUpperPanelLaidOut(upper);
        m_appliedUpperVariant = upper;
        m_appliedChartType[APPLIED_PRESSURE] = s.m_pressureView;
        m_appliedChartType[APPLIED_UV] = s.m_uvView;
    }
    const int lower = LowerVariantOf(s);
    if (force || lower != m_appliedLowerVariant || s.m_rainView != m_appliedChartType[APPLIED_RAIN] ||
        s.m_windSpeedView != m_appliedChartType[APPLIED_WIND_SPEED] ||
        s.m_windDirectionView != m_appliedChartType[APPLIED_WIND_DIRECTION]) {
        PointCurrentLanguageViews(language);
        // The lower captions are refreshed in two ranges around the channel names, which keep what
        // LoadLanguageElements set.
        CopyLabels(47, ELEM_FIRST_SENSOR_NAME - 1);  // the channel names 84..89 stay
        CopyLabels(ELEM_FIRST_SENSOR_NAME + 6, DISPLAY_ELEMENT_COUNT - 1);
        RunLowerVariant(lower);
        OnLowerPanelLaidOut(lower);
        m_appliedLowerVariant = lower;
        m_appliedChartType[APPLIED_RAIN] = s.m_rainView;
        m_appliedChartType[APPLIED_WIND_SPEED] = s.m_windSpeedView;
        m_appliedChartType[APPLIED_WIND_DIRECTION] = s.m_windDirectionView;
    }
}

void CPanelLayout::RunUpperVariant(int variant)
{
    switch (variant) {
    case 0: LayoutUpperNone(); break;
    case 1: LayoutUpperForecast(); break;
    case 2: LayoutUpperPressure(); break;
    case 3: LayoutUpperForecastPressure(); break;
    case 4: LayoutUpperUv(); break;
    case 5: LayoutUpperForecastUv(); break;
    case 6: LayoutUpperPressureUv(); break;
    // The default also takes ALL_SHOWN_VARIANT and any other value, giving the full layout.
    default: LayoutUpperForecastPressureUv(); break;
    }
}

void CPanelLayout::RunLowerVariant(int variant)
{
    switch (variant) {
    case 0: LayoutLowerNone(); break;
    case 1: LayoutLowerRain(); break;
    case 2: LayoutLowerWindSpeed(); break;
    case 3: LayoutLowerRainWindSpeed(); break;
    case 4: LayoutLowerWindDirection(); break;
    case 5: LayoutLowerRainWindDirection(); break;
    case 6: LayoutLowerWindSpeedWindDirection(); break;
    // As in the upper panel, the default gives the full layout.
    default: LayoutLowerRainWindSpeedWindDirection(); break;
    }
}

// ---- helpers of the variants ---------------------------------------------------------------------

void CPanelLayout::Place(int element, int dx, int dy, int width, int height)
{
    if (!HasElements() || !InRange(element))
        return;
    // The caption is copied first because SetElement assigns it back to the same element from a
    // raw pointer.
    const CString caption = m_elemCaption[element];
    // Offsets apply to the table position, not the current one, so repeated Place calls do not add
    // up; a zero width or height takes the table's value.
    SetElement(element, g_layoutX[element] + dx, g_layoutY[element] + dy, width ? width : g_layoutWidth[element],
               height ? height : g_layoutHeight[element], caption.GetString());
    if (width == 0 && height == 0) {
        // A label has no size in the table: it takes the table's zero size back.
        m_elemW[element] = g_layoutWidth[element];
        m_elemH[element] = g_layoutHeight[element];
    }
}

void CPanelLayout::PlaceRange(int first, int last, int dx, int dy)
{
    for (int k = first; k <= last; ++k)
        Place(k, dx, dy);
}

void CPanelLayout::Hide(int element)
{
    // Parked 100 px past the client area with zero size, so SetElement keeps the old size and
    // IsHidden can find the element.
    SetElement(element, m_clientWidth + 100, m_clientHeight + 100, 0, 0, HIDDEN_CAPTION);
}

void CPanelLayout::HideRange(int first, int last)
{
    for (int k = first; k <= last; ++k)
        Hide(k);
}

void CPanelLayout::PlaceSunTimes(int sunriseDx, int sunsetDx, int dy)
{
    // Even elements 26, 28 and 30 take the sunrise shift.
    for (int k = 26; k <= 31; k += 2)
        Place(k, sunriseDx, dy);
    // Odd elements 27, 29 and 31 take the sunset shift.
    for (int k = 27; k <= 31; k += 2)
        Place(k, sunsetDx, dy);
}

void CPanelLayout::ShiftPressureTexts()
{
    // A frame 200 wide and a value 60 wide give 100 - 60 - 20 = 20 px to the right for elements
    // 2..6.
    const int shift = g_layoutWidth[ELEM_PRESSURE_FRAME] / 2 - g_layoutWidth[ELEM_SEA_LEVEL_VALUE] - 20;
    PlaceRange(2, 6, shift, 0);
}
