#pragma once
// Identifiers of the ten windows and of every unit in them. Controls carry the
// names of their definitions; a name is unique only within its window, so each
// window has a namespace of its own. Control ids are 0x1601WWII (WW: the
// window's place in the store, II: the control's place in its definition),
// menu items 0x260100II.

#include "forms/identifiers.h"

// Each unit once: its id and, from the same word, the name its definition carries.
#define LANZHOU_UNIT(name, id) inline constexpr NamedUnit name{UnitId{id}, #name}

namespace lanzhou::forms::units {

namespace MainWindow {
inline constexpr WindowRef window{WindowId{0x52010001}, UnitId{0x06010000}};
LANZHOU_UNIT(待添加, 0x16010101);
LANZHOU_UNIT(图形, 0x16010102);
LANZHOU_UNIT(待添加1, 0x16010103);
LANZHOU_UNIT(等差数列求和, 0x16010104);
LANZHOU_UNIT(menuFunctions, 0x26010001);
LANZHOU_UNIT(menuProgression, 0x26010002);
LANZHOU_UNIT(menuFigures, 0x26010003);
LANZHOU_UNIT(menuSeparator, 0x26010004);
LANZHOU_UNIT(menuShow, 0x26010005);
LANZHOU_UNIT(menuHide, 0x26010006);
LANZHOU_UNIT(menuExit, 0x26010007);
LANZHOU_UNIT(menuHelp, 0x26010008);
LANZHOU_UNIT(menuFormula, 0x26010009);
LANZHOU_UNIT(menuAbout, 0x2601000a);
}  // namespace MainWindow

namespace SumWindow {
inline constexpr WindowRef window{WindowId{0x5201000e}, UnitId{0x0601000d}};
LANZHOU_UNIT(按钮1, 0x16010201);
LANZHOU_UNIT(编辑框4, 0x16010202);
LANZHOU_UNIT(标签3, 0x16010203);
LANZHOU_UNIT(标签2, 0x16010204);
LANZHOU_UNIT(标签1, 0x16010205);
LANZHOU_UNIT(编辑框2, 0x16010206);
LANZHOU_UNIT(编辑框3, 0x16010207);
LANZHOU_UNIT(编辑框1, 0x16010208);
}  // namespace SumWindow

namespace FirstTermWindow {
inline constexpr WindowRef window{WindowId{0x52010010}, UnitId{0x0601000f}};
LANZHOU_UNIT(按钮1, 0x16010301);
LANZHOU_UNIT(编辑框4, 0x16010302);
LANZHOU_UNIT(标签3, 0x16010303);
LANZHOU_UNIT(标签1, 0x16010304);
LANZHOU_UNIT(标签2, 0x16010305);
LANZHOU_UNIT(编辑框1, 0x16010306);
LANZHOU_UNIT(编辑框2, 0x16010307);
LANZHOU_UNIT(编辑框3, 0x16010308);
}  // namespace FirstTermWindow

namespace LastTermWindow {
inline constexpr WindowRef window{WindowId{0x52010014}, UnitId{0x06010013}};
LANZHOU_UNIT(按钮1, 0x16010401);
LANZHOU_UNIT(编辑框4, 0x16010402);
LANZHOU_UNIT(标签3, 0x16010403);
LANZHOU_UNIT(标签1, 0x16010404);
LANZHOU_UNIT(标签2, 0x16010405);
LANZHOU_UNIT(编辑框2, 0x16010406);
LANZHOU_UNIT(编辑框1, 0x16010407);
LANZHOU_UNIT(编辑框3, 0x16010408);
}  // namespace LastTermWindow

namespace AboutWindow {
inline constexpr WindowRef window{WindowId{0x5201007e}, UnitId{0x0601007d}};
LANZHOU_UNIT(编辑框1, 0x16010501);
LANZHOU_UNIT(标签1, 0x16010502);
LANZHOU_UNIT(外形框1, 0x16010503);
}  // namespace AboutWindow

namespace FormulaWindow {
inline constexpr WindowRef window{WindowId{0x52010087}, UnitId{0x06010086}};
LANZHOU_UNIT(编辑框1, 0x16010601);
LANZHOU_UNIT(标签1, 0x16010602);
LANZHOU_UNIT(外形框1, 0x16010603);
}  // namespace FormulaWindow

namespace ProgressionMenuWindow {
inline constexpr WindowRef window{WindowId{0x52010150}, UnitId{0x0601014f}};
LANZHOU_UNIT(标签1, 0x16010701);
LANZHOU_UNIT(求首项, 0x16010702);
LANZHOU_UNIT(求和, 0x16010703);
LANZHOU_UNIT(求末项, 0x16010704);
LANZHOU_UNIT(求项数, 0x16010705);
}  // namespace ProgressionMenuWindow

namespace SolidFigureWindow {
inline constexpr WindowRef window{WindowId{0x52010172}, UnitId{0x06010171}};
LANZHOU_UNIT(按钮2, 0x16010801);
LANZHOU_UNIT(编辑框4, 0x16010802);
LANZHOU_UNIT(编辑框3, 0x16010803);
LANZHOU_UNIT(编辑框2, 0x16010804);
LANZHOU_UNIT(编辑框1, 0x16010805);
LANZHOU_UNIT(体积, 0x16010806);
LANZHOU_UNIT(单选框6, 0x16010807);
LANZHOU_UNIT(面积, 0x16010808);
LANZHOU_UNIT(棱长和, 0x16010809);
LANZHOU_UNIT(单选框2, 0x1601080a);
LANZHOU_UNIT(长方体, 0x1601080b);
LANZHOU_UNIT(分组框2, 0x1601080c);
LANZHOU_UNIT(分组框1, 0x1601080d);
LANZHOU_UNIT(按钮1, 0x1601080e);
LANZHOU_UNIT(标签5, 0x1601080f);
LANZHOU_UNIT(标签4, 0x16010810);
LANZHOU_UNIT(标签3, 0x16010811);
LANZHOU_UNIT(外形框1, 0x16010812);
}  // namespace SolidFigureWindow

namespace FigureKindWindow {
inline constexpr WindowRef window{WindowId{0x5201017b}, UnitId{0x0601017a}};
LANZHOU_UNIT(单选框2, 0x16010901);
LANZHOU_UNIT(单选框1, 0x16010902);
}  // namespace FigureKindWindow

namespace PlaneFigureWindow {
inline constexpr WindowRef window{WindowId{0x520101d3}, UnitId{0x060101d4}};
LANZHOU_UNIT(圆, 0x16010a01);
LANZHOU_UNIT(按钮2, 0x16010a02);
LANZHOU_UNIT(编辑框4, 0x16010a03);
LANZHOU_UNIT(编辑框3, 0x16010a04);
LANZHOU_UNIT(编辑框2, 0x16010a05);
LANZHOU_UNIT(编辑框1, 0x16010a06);
LANZHOU_UNIT(无选项, 0x16010a07);
LANZHOU_UNIT(梯形, 0x16010a08);
LANZHOU_UNIT(面积, 0x16010a09);
LANZHOU_UNIT(周长, 0x16010a0a);
LANZHOU_UNIT(三角形, 0x16010a0b);
LANZHOU_UNIT(长方形, 0x16010a0c);
LANZHOU_UNIT(分组框2, 0x16010a0d);
LANZHOU_UNIT(分组框1, 0x16010a0e);
LANZHOU_UNIT(按钮1, 0x16010a0f);
LANZHOU_UNIT(无, 0x16010a10);
LANZHOU_UNIT(宽, 0x16010a11);
LANZHOU_UNIT(长, 0x16010a12);
LANZHOU_UNIT(外形框1, 0x16010a13);
}  // namespace PlaneFigureWindow

}  // namespace lanzhou::forms::units

#undef LANZHOU_UNIT
