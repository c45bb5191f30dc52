#pragma once
// gt_kit_ui: the widgets that two or more tools share; each piece lives in its own folder of
// src/kit/ and adds its files to this library.
