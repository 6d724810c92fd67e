#pragma once
// Identifiers of the ten windows and of every unit in them. Controls carry the
// names of their definitions; a name is unique only within its window, so each
// window has a namespace of its own. Control ids are 0x1601WWII (WW: the
// window's place in the store, II: the control's place in its definition),
// menu items 0x260100II.

#include "forms/identifiers.h"

namespace lanzhou::forms::units {

namespace MainWindow {
inline constexpr WindowRef window{0x52010001, 0x06010000};
inline constexpr UnitId 待添加 = 0x16010101;
inline constexpr UnitId 图形 = 0x16010102;
inline constexpr UnitId 待添加1 = 0x16010103;
inline constexpr UnitId 等差数列求和 = 0x16010104;
inline constexpr UnitId menuFunctions = 0x26010001;
inline constexpr UnitId menuProgression = 0x26010002;
inline constexpr UnitId menuFigures = 0x26010003;
inline constexpr UnitId menuSeparator = 0x26010004;
inline constexpr UnitId menuShow = 0x26010005;
inline constexpr UnitId menuHide = 0x26010006;
inline constexpr UnitId menuExit = 0x26010007;
inline constexpr UnitId menuHelp = 0x26010008;
inline constexpr UnitId menuFormula = 0x26010009;
inline constexpr UnitId menuAbout = 0x2601000a;
}  // namespace MainWindow

namespace SumWindow {
inline constexpr WindowRef window{0x5201000e, 0x0601000d};
inline constexpr UnitId 按钮1 = 0x16010201;
inline constexpr UnitId 编辑框4 = 0x16010202;
inline constexpr UnitId 标签3 = 0x16010203;
inline constexpr UnitId 标签2 = 0x16010204;
inline constexpr UnitId 标签1 = 0x16010205;
inline constexpr UnitId 编辑框2 = 0x16010206;
inline constexpr UnitId 编辑框3 = 0x16010207;
inline constexpr UnitId 编辑框1 = 0x16010208;
}  // namespace SumWindow

namespace FirstTermWindow {
inline constexpr WindowRef window{0x52010010, 0x0601000f};
inline constexpr UnitId 按钮1 = 0x16010301;
inline constexpr UnitId 编辑框4 = 0x16010302;
inline constexpr UnitId 标签3 = 0x16010303;
inline constexpr UnitId 标签1 = 0x16010304;
inline constexpr UnitId 标签2 = 0x16010305;
inline constexpr UnitId 编辑框1 = 0x16010306;
inline constexpr UnitId 编辑框2 = 0x16010307;
inline constexpr UnitId 编辑框3 = 0x16010308;
}  // namespace FirstTermWindow

namespace LastTermWindow {
inline constexpr WindowRef window{0x52010014, 0x06010013};
inline constexpr UnitId 按钮1 = 0x16010401;
inline constexpr UnitId 编辑框4 = 0x16010402;
inline constexpr UnitId 标签3 = 0x16010403;
inline constexpr UnitId 标签1 = 0x16010404;
inline constexpr UnitId 标签2 = 0x16010405;
inline constexpr UnitId 编辑框2 = 0x16010406;
inline constexpr UnitId 编辑框1 = 0x16010407;
inline constexpr UnitId 编辑框3 = 0x16010408;
}  // namespace LastTermWindow

namespace AboutWindow {
inline constexpr WindowRef window{0x5201007e, 0x0601007d};
inline constexpr UnitId 编辑框1 = 0x16010501;
inline constexpr UnitId 标签1 = 0x16010502;
inline constexpr UnitId 外形框1 = 0x16010503;
}  // namespace AboutWindow

namespace FormulaWindow {
inline constexpr WindowRef window{0x52010087, 0x06010086};
inline constexpr UnitId 编辑框1 = 0x16010601;
inline constexpr UnitId 标签1 = 0x16010602;
inline constexpr UnitId 外形框1 = 0x16010603;
}  // namespace FormulaWindow

namespace ProgressionMenuWindow {
inline constexpr WindowRef window{0x52010150, 0x0601014f};
inline constexpr UnitId 标签1 = 0x16010701;
inline constexpr UnitId 求首项 = 0x16010702;
inline constexpr UnitId 求和 = 0x16010703;
inline constexpr UnitId 求末项 = 0x16010704;
inline constexpr UnitId 求项数 = 0x16010705;
}  // namespace ProgressionMenuWindow

namespace SolidFigureWindow {
inline constexpr WindowRef window{0x52010172, 0x06010171};
inline constexpr UnitId 按钮2 = 0x16010801;
inline constexpr UnitId 编辑框4 = 0x16010802;
inline constexpr UnitId 编辑框3 = 0x16010803;
inline constexpr UnitId 编辑框2 = 0x16010804;
inline constexpr UnitId 编辑框1 = 0x16010805;
inline constexpr UnitId 体积 = 0x16010806;
inline constexpr UnitId 单选框6 = 0x16010807;
inline constexpr UnitId 面积 = 0x16010808;
inline constexpr UnitId 棱长和 = 0x16010809;
inline constexpr UnitId 单选框2 = 0x1601080a;
inline constexpr UnitId 长方体 = 0x1601080b;
inline constexpr UnitId 分组框2 = 0x1601080c;
inline constexpr UnitId 分组框1 = 0x1601080d;
inline constexpr UnitId 按钮1 = 0x1601080e;
inline constexpr UnitId 标签5 = 0x1601080f;
inline constexpr UnitId 标签4 = 0x16010810;
inline constexpr UnitId 标签3 = 0x16010811;
inline constexpr UnitId 外形框1 = 0x16010812;
}  // namespace SolidFigureWindow

namespace FigureKindWindow {
inline constexpr WindowRef window{0x5201017b, 0x0601017a};
inline constexpr UnitId 单选框2 = 0x16010901;
inline constexpr UnitId 单选框1 = 0x16010902;
}  // namespace FigureKindWindow

namespace PlaneFigureWindow {
inline constexpr WindowRef window{0x520101d3, 0x060101d4};
inline constexpr UnitId 圆 = 0x16010a01;
inline constexpr UnitId 按钮2 = 0x16010a02;
inline constexpr UnitId 编辑框4 = 0x16010a03;
inline constexpr UnitId 编辑框3 = 0x16010a04;
inline constexpr UnitId 编辑框2 = 0x16010a05;
inline constexpr UnitId 编辑框1 = 0x16010a06;
inline constexpr UnitId 无选项 = 0x16010a07;
inline constexpr UnitId 梯形 = 0x16010a08;
inline constexpr UnitId 面积 = 0x16010a09;
inline constexpr UnitId 周长 = 0x16010a0a;
inline constexpr UnitId 三角形 = 0x16010a0b;
inline constexpr UnitId 长方形 = 0x16010a0c;
inline constexpr UnitId 分组框2 = 0x16010a0d;
inline constexpr UnitId 分组框1 = 0x16010a0e;
inline constexpr UnitId 按钮1 = 0x16010a0f;
inline constexpr UnitId 无 = 0x16010a10;
inline constexpr UnitId 宽 = 0x16010a11;
inline constexpr UnitId 长 = 0x16010a12;
inline constexpr UnitId 外形框1 = 0x16010a13;
}  // namespace PlaneFigureWindow

}  // namespace lanzhou::forms::units
