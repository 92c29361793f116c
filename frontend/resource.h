#pragma once

// Resource ids of the program's .rc file.
#define IDS_PRODUCT_TITLE 1
#define IDI_KESTROVA_LARGE 101
#define IDI_KESTROVA_SMALL 102
