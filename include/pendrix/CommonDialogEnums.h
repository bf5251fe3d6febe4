#pragma once

#include "pendrix/PendrixExport.h"

#include <QObject>

// The control's enumerations, as callers name them: Pendrix.CommonDialog_Flags
// and so on. Each is a 32-bit number that may hold any value, not only the
// listed ones; members of different groups of CommonDialog_Flags share
// values because every dialog reads only its own bits.
namespace Pendrix {
Q_NAMESPACE_EXPORT(PENDRIX_EXPORT)
Q_CLASSINFO("CommonDialog_Actions", "{CE37482D-0E1D-4DC8-AA6C-9E702D771388}")
Q_CLASSINFO("CommonDialog_IconSize", "{DE725637-A2F1-4274-B747-79C505566A79}")
Q_CLASSINFO("CommonDialog_Flags", "{E9F089B4-088A-4BF2-B83B-6378E17B14F2}")
Q_CLASSINFO("CommonDialog_HelpCommand", "{60C49818-48CB-4A03-AB1A-485FCF0D09DB}")

// The dialog that setting Action runs: 1 ShowOpen, 2 ShowSave, 3 ShowColor,
// 4 ShowFont; the others name dialogs not in this build, which fail with
// DialogError::Unsupported.
enum CommonDialog_Actions : qint32 {
    cdlgOpen = 1,
    cdlgSave = 2,
    cdlgColor = 3,
    cdlgFont = 4,
    cdlgPrinter = 5,
    cdlgHelp = 6,
    cdlgAbout = 7,
    cdlgFolder = 8,
    cdlgFormat = 9,
    cdlgIcon = 10,
    cdlgObjectProp = 11,
    cdlgRestart = 12,
    cdlgRun = 13,
    cdlgShutDown = 14,
};
Q_ENUM_NS(CommonDialog_Actions)

// The size of icon the icon dialog offers, in pixels.
enum CommonDialog_IconSize : qint32 {
    IconSizeSmall = 16,
    IconSizeLarge = 32,
};
Q_ENUM_NS(CommonDialog_IconSize)

// What the help action asks of the help engine; values are passed on
// unchanged.
enum CommonDialog_HelpCommand : qint32 {
    HelpCommandHelp = 0x102,
    HelpContents = 3,
    HelpContext = 1,
    HelpContextPOPUP = 8,
    HelpForceFile = 9,
    HelpHelpOnHelp = 4,
    HelpIndex = 3,
    HelpKeyHelp = 0x101,
    HelpPartialKey = 0x105,
    HelpQuit = 2,
    HelpSetContents = 5,
    HelpSetIndex = 5,
    HelpMultiKey = 0x201,
    HelpSetWinPos = 0x203,
};
Q_ENUM_NS(CommonDialog_HelpCommand)

// The bits of the flags property; each dialog reads only its own group.
enum CommonDialog_Flags : qint32 {
    // open and save
    cdlOFNAllowMultiselect = 0x200,
    cdlOFNCreatePrompt = 0x2000,
    cdlOFNExplorer = 0x80000,
    cdlOFNExtensionDifferent = 0x400,
    cdlOFNFileMustExist = 0x1000,
    cdlOFNHelpButton = 0x10,
    cdlOFNHideReadOnly = 0x4,
    cdlOFNLongNames = 0x200000,
    cdlOFNNoChangeDir = 0x8,
    cdlOFNNoDereferenceLinks = 0x100000,
    cdlOFNNoLongNames = 0x40000,
    cdlOFNNoReadOnlyReturn = -32768,
    cdlOFNNoValidate = 0x100,
    cdlOFNOverwritePrompt = 0x2,
    cdlOFNPathMustExist = 0x800,
    cdlOFNReadOnly = 0x1,
    cdlOFNShareAware = 0x4000,
    // colour
    cdlCCFullOpen = 0x2,
    cdlCCHelpButton = 0x8,
    cdlCCPreventFullOpen = 0x4,
    cdlCCRGBInit = 0x1,
    // printer
    cdlPDAllPages = 0,
    cdlPDCollate = 0x10,
    cdlPDDisablePrintToFile = 0x80000,
    cdlPDHelpButton = 0x800,
    cdlPDHidePrintToFile = 0x100000,
    cdlPDNoPageNums = 0x8,
    cdlPDNoSelection = 0x4,
    cdlPDNoWarning = 0x80,
    cdlPDPageNums = 0x2,
    cdlPDPrintSetup = 0x40,
    cdlPDPrintToFile = 0x20,
    cdlPDReturnDC = 0x100,
    cdlPDReturnDefault = 0x400,
    cdlPDReturnIC = 0x200,
    cdlPDSelection = 0x1,
    cdlPDUseDevModeCopies = 0x40000,
    // font
    cdlCFANSIOnly = 0x400,
    cdlCFApply = 0x200,
    cdlCFBoth = 0x3,
    cdlCFEffects = 0x100,
    cdlCFFixedPitchOnly = 0x4000,
    cdlCFForceFontExist = 0x10000,
    cdlCFHelpButton = 0x4,
    cdlCFLimitSize = 0x2000,
    cdlCFNoFaceSel = 0x80000,
    cdlCFNoSimulations = 0x1000,
    cdlCFNoSizeSel = 0x200000,
    cdlCFNoStyleSel = 0x100000,
    cdlCFNoVectorFonts = 0x800,
    cdlCFPrinterFonts = 0x2,
    cdlCFScalableOnly = 0x20000,
    cdlCFScreenFonts = 0x1,
    cdlCFTTOnly = 0x40000,
    cdlCFWYSIWYG = -32768,
    // restart
    Restart_Logoff = 0,
    Restart_ShutDown = 1,
    Restart_Reboot = 2,
    Restart_Force = 4,
    // run
    Run_NoBrowse = 0x10,
    Run_NoDefault = 0x20,
    Run_CalcDir = 0x40,
    Run_NoLable = 0x80,
    // object properties: codes in bits 8 to 11, not single bits
    ObjProp_System = 0,
    ObjProp_Printer = 0x100,
    ObjProp_File = 0x200,
    ObjProp_Mouse = 0x300,
    ObjProp_Locale = 0x400,
    ObjProp_MMedia = 0x500,
    ObjProp_TimeDate = 0x600,
    ObjProp_Network = 0x700,
    ObjProp_Screen = 0x800,
    ObjProp_Internet = 0x900,
    // browse for folder
    Folder_COMPUTER = 0x1000,
    Folder_PRINTER = 0x2000,
    Folder_INCLUDEFILES = 0x4001,
};
Q_ENUM_NS(CommonDialog_Flags)

} // namespace Pendrix
