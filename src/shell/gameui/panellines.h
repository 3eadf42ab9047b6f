#pragma once
// A message panel as the model's line sink: an advisor's lines are added as
// the inbox gives them, refused past the 256th as the panel refuses them.
#include <string>

#include "soccerclasses/world/messagelines.h"
#include "ui/xmessagedisplay.h"

class CPanelLines : public CMessageLines {
public:
    explicit CPanelLines(CXMessageDisplay& panel) : m_Panel(panel) {}
    void AddLine(const std::string& line) override { m_Panel.AddLine(line); }

private:
    CXMessageDisplay& m_Panel;
};
