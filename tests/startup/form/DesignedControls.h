#pragma once

#include <QRect>

// What Form1 was designed with, as the tests expect to find it.

// The offscreen screen's resolution. Every design place and size is a
// multiple of 15 twips, one pixel at it, so the pixels below give the
// twips exactly.
constexpr int ScreenDpi = 96;
constexpr int TwipsPerPixelAtScreenDpi = 15;

struct ExpectedControl {
    const char* name;
    const char* kind;
    QRect pixels;
};

// The design places of the placed controls, in pixels at 96 dpi.
const ExpectedControl PlacedControls[] = {
    {"Data1", "Orvelin::DataControl", {8, 8, 76, 20}},
    {"DBGrid1", "QTableWidget", {88, 8, 81, 33}},
    {"Animation1", "Orvelin::Animation", {176, 8, 73, 41}},
    {"UpDown1", "Orvelin::UpDown", {256, 8, 17, 49}},
    {"DBList1", "QListWidget", {280, 8, 105, 43}},
    {"DBCombo1", "QComboBox", {392, 8, 105, 21}},
    {"TabStrip1", "QTabWidget", {16, 56, 105, 49}},
    {"TreeView1", "QTreeWidget", {144, 48, 105, 49}},
    {"ListView1", "QListWidget", {256, 56, 105, 49}},
    {"Slider1", "QSlider", {424, 48, 105, 45}},
    {"ImageCombo1", "QComboBox", {8, 120, 105, 22}},
    {"Animation2", "Orvelin::Animation", {192, 120, 73, 41}},
    {"UpDown2", "Orvelin::UpDown", {272, 120, 17, 49}},
    {"MonthView1", "QCalendarWidget", {288, 120, 173, 158}},
    {"DTPicker1", "QDateEdit", {16, 160, 105, 25}},
    {"FlatScrollBar1", "QScrollBar", {128, 168, 105, 17}},
    {"CoolBar1", "Orvelin::CoolBar", {32, 200, 241, 54}},
    {"MSFlexGrid1", "QTableWidget", {136, 264, 105, 49}},
    {"Adodc1", "Orvelin::DataControl", {296, 280, 105, 49}},
    {"DataGrid1", "QTableWidget", {464, 144, 105, 49}},
    {"DataList1", "QListWidget", {16, 328, 105, 43}},
    {"DataCombo1", "QComboBox", {136, 328, 105, 21}},
    {"PictureFormat1", "QLineEdit", {504, 256, 17, 17}},
    {"MSHFlexGrid1", "QTableWidget", {456, 200, 105, 49}},
    {"nkCombo1", "QComboBox", {184, 216, 201, 25}},
    {"nkCboDAO1", "QComboBox", {304, 336, 201, 42}},
    {"DataRepeater1", "QScrollArea", {24, 264, 105, 63}},
};

// The bars docked at the bottom, from the bottom edge up, and their heights.
const ExpectedControl DockedBars[] = {
    {"StatusBar1", "QStatusBar", {0, 0, 0, 17}},
    {"ProgressBar1", "QProgressBar", {0, 0, 0, 17}},
    {"Toolbar1", "QToolBar", {0, 0, 0, 28}},
};

const char* const ControlsWithoutWindow[] = {"CommonDialog1", "MSComm1", "Winsock1", "MAPISession1",
                                             "MAPIMessages1", "ImageList1"};

