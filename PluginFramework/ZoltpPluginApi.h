#pragma once

/*
 * The interface between the host and every plug-in library: three exports,
 * a table of 17 functions, the records that cross them, the request codes the
 * host sends through the table and the messages plug-ins send to the host.
 *
 * Plain C: records are standard layout, pointers and WPARAM/LPARAM are native
 * (pointer-sized). Every numeric code keeps its value. Text is code page 932,
 * NUL-terminated. A record is owned by the caller for the duration of a call,
 * except the texts of ZoltpPluginInfo, which the plug-in owns until it finishes.
 */

#ifdef __cplusplus
#include "Platform/Types.h"

#include <cstddef>
class CZoltpApp;
#else
/* The same types as Platform/Types.h gives C++. */
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
typedef struct HWND__* HWND;
typedef struct HICON__* HICON;
typedef struct HBITMAP__* HBITMAP;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef struct CZoltpApp CZoltpApp;
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The level of this interface; the host asks BackupSource only from 110 on. */
#define ZOLTP_API_LEVEL 110

/* Plug-in kinds, as wParam of REQ_GET_PARAM, REQ_CONTROL, UM_GET_PLUGIN_VALUE
 * and UM_PLUGIN_REQUEST. */
#define ZOLTP_KIND_KERNEL 1
#define ZOLTP_KIND_CPU 2
#define ZOLTP_KIND_DEVICE 3
#define ZOLTP_KIND_MIDDLE 4

/* Requests: code of table entry 6 (HandleRequest). */
#define REQ_ADD_KERNEL_OBJECT 0x8008u    /* wParam: object kind; lParam: the object */
#define REQ_REMOVE_KERNEL_OBJECT 0x8009u /* wParam: object kind; lParam: the object */
#define REQ_UPDATE_KERNEL_OBJECT 0x800Au /* wParam: object kind; lParam: the object */
#define REQ_GET_PARAM 0x800Cu            /* wParam: plug-in kind; lParam: ZoltpParamRequest* */
#define REQ_GET_INIT_PROJECT 0x800Du     /* wParam: buffer size; lParam: char buffer */
#define REQ_CONTROL 0x800Eu              /* wParam: plug-in kind; lParam: ZoltpControlRequest* */
#define REQ_ROUTE_COMMAND 0x8101u        /* wParam: page index; lParam: ZoltpCommandRoute* */
#define REQ_GET_PAGE_COUNT 0x8102u       /* lParam: int* */
#define REQ_GET_PAGE_INFO 0x8103u        /* wParam: page index; lParam: ZoltpPageInfo* */
#define REQ_SELECT_PAGE 0x8104u          /* wParam: page index */
#define REQ_GET_MEM_USAGE_COUNT 0x8105u  /* lParam: int* */
#define REQ_GET_MEM_USAGE_ITEM 0x8106u   /* wParam: item index; lParam: ZoltpMemUsageInfo* */
#define REQ_COMMIT_PAGE 0x8107u
#define REQ_HIDE_ACTIVE_VIEW 0x8110u

/* Messages a plug-in sends to the host frame (WM_APP + n). */
#define UM_OUTPUT_TEXT 0x8001u /* lParam: const ZoltpLogMessage* */
#define UM_OUTPUT_CLEAR 0x8002u
#define UM_ADD_KERNEL_OBJECT 0x8003u    /* wParam: object kind; lParam: the object */
#define UM_REMOVE_KERNEL_OBJECT 0x8004u /* wParam: object kind; lParam: the object */
#define UM_UPDATE_KERNEL_OBJECT 0x8005u /* wParam: object kind; lParam: the object */
#define UM_GET_PLUGIN_VALUE 0x8006u     /* wParam: plug-in kind; lParam: ZoltpParamRequest* */
#define UM_PLUGIN_REQUEST 0x8008u       /* wParam: plug-in kind; lParam: ZoltpControlRequest* */

/* ZoltpLogMessage.type */
#define ZOLTP_LOG_NORMAL 1
#define ZOLTP_LOG_ERROR 3

/* ZoltpLogMessage.file: whether the line is a generated file's result line */
#define ZOLTP_FILE_NONE 0
#define ZOLTP_FILE_WRITTEN 1
#define ZOLTP_FILE_FAILED 2

/* ZoltpParamRequest.valueType and .mode */
#define ZOLTP_VALUE_INT 0
#define ZOLTP_VALUE_TEXT 1
#define ZOLTP_PARAM_TEXT_SIZE 256 /* text answers: at most 255 bytes and a NUL */
#define ZOLTP_MODE_QUERY 0
#define ZOLTP_MODE_SET 1

/* Page captions: at most 254 bytes and a NUL. */
#define ZOLTP_PAGE_CAPTION_SIZE 255

/* The UI language built into every module. */
#define ZOLTP_LANG_JAPANESE 1041

typedef struct ZoltpHostInfo {
    HWND mainFrame;      /* the host frame; plug-ins send UM_* messages to it */
    uint32_t langId;     /* low 16 bits: the UI LANGID */
    const char* rootDir; /* the resolved $(KUVO_ROOT) */
    const char* cfgDir;  /* the resolved $(KUVO_CFG) */
} ZoltpHostInfo;

typedef struct ZoltpChipInfo {
    const char* vendor;   /* "" during discovery */
    const char* chipName; /* "" during discovery */
    const char* target;   /* "" during discovery */
    uint32_t reserved[4]; /* zero; not read */
} ZoltpChipInfo;

/* Filled by GetPluginInfo; the texts belong to the plug-in until it finishes. */
typedef struct ZoltpPluginInfo {
    const char* displayName;
    const char* productName;
    const char* fileVersion;
    const char* fileDescription;
    const char* legalCopyright;
    const char* guid; /* braces included; the plug-in's identity */
} ZoltpPluginInfo;

typedef struct ZoltpLogMessage {
    int type;         /* ZOLTP_LOG_NORMAL or ZOLTP_LOG_ERROR */
    int file;         /* ZOLTP_FILE_NONE, or a file's result: ZOLTP_FILE_WRITTEN or ZOLTP_FILE_FAILED */
    int length;       /* bytes of text */
    const char* text; /* one line, without a line end */
} ZoltpLogMessage;

typedef struct ZoltpParamRequest {
    const char* key; /* CFG_... */
    int valueType;   /* ZOLTP_VALUE_INT: value is an int*; ZOLTP_VALUE_TEXT: a 256-byte buffer */
    int index;       /* object index; the middleware puts a core number in the upper 16 bits */
    int mode;        /* ZOLTP_MODE_QUERY or ZOLTP_MODE_SET */
    void* value;
    CZoltpApp* requester; /* the asking plug-in's application part; null for the host or a script */
} ZoltpParamRequest;

typedef struct ZoltpControlRequest {
    const char* key;
    int valueType;
    int index;
    int mode;
    void* value;
    CZoltpApp* requester;
    const char* name; /* the peripheral or resource the request is about */
} ZoltpControlRequest;

typedef struct ZoltpPageInfo {
    HWND hwnd;     /* the page's view window; null without a view */
    char* caption; /* caller's buffer of at least ZOLTP_PAGE_CAPTION_SIZE bytes */
    int image;
    int selectedImage;
    int parentIndex; /* -1 for a top-level page */
} ZoltpPageInfo;

typedef struct ZoltpMemUsageInfo {
    const char* name; /* owned by the plug-in's list; valid until it is rebuilt */
    int size;         /* bytes */
} ZoltpMemUsageInfo;

/* The four words of REQ_ROUTE_COMMAND, passed on to the page view's command routing. */
typedef struct ZoltpCommandRoute {
    uintptr_t id;
    intptr_t code;
    void* extra;
    void* handlerInfo;
} ZoltpCommandRoute;

typedef struct CZoltpPluginFunctions {
    int (*GetApiLevel)(void);                                                /* 0 */
    ZoltpPluginInfo* (*GetPluginInfo)(ZoltpPluginInfo* info);                /* 1 */
    int (*GetIconResourceId)(void);                                          /* 2 */
    int (*GetBitmapResourceId)(void);                                        /* 3 */
    HICON (*GetIcon)(void);                                                  /* 4 */
    HBITMAP (*GetBitmap)(void);                                              /* 5 */
    int (*HandleRequest)(unsigned code, WPARAM wParam, LPARAM lParam);       /* 6 */
    void (*Reserved7)(int arg);                                              /* 7 */
    int (*NewProject)(const char* initialProjectFile);                       /* 8: may be null */
    int (*OpenProject)(const char* projectFile);                             /* 9 */
    int (*MigrateProject)(const char* projectFile);                          /* 10 */
    bool (*SaveProject)(const char* path);                                   /* 11 */
    int (*GenerateSource)(const char* outputDir, const char* compilerName);  /* 12 */
    int (*OutputResource)(const char* outputDir);                            /* 13 */
    bool (*Validate)(void);                                                  /* 14 */
    bool (*Reserved15)(int arg);                                             /* 15 */
    int (*BackupSource)(const char* outputDir, const char* backupExtension); /* 16 */
} CZoltpPluginFunctions;

#define ZOLTP_PLUGIN_FUNCTION_COUNT 17

/* The three exports of a plug-in library, resolved by these names. */
#define ZOLTP_EXPORT_GET_API "GetPluginApi"
#define ZOLTP_EXPORT_START "ZoltpStartPlugin"
#define ZOLTP_EXPORT_FINISH "ZoltpFinishPlugin"

/* A plug-in library "<stem>.so" may have a twin without windows beside it,
 * "<stem>.headless.so" (the same table; no page, no view, no picture), which a
 * process without the window system loads in its place. (The build names it
 * so: cmake/KuvoTargets.cmake, KUVO_NO_WINDOWS_SUFFIX.) */
#define ZOLTP_NO_WINDOWS_SUFFIX ".headless"

typedef CZoltpPluginFunctions* (*ZoltpGetPluginApiFn)(void);
typedef int (*ZoltpStartPluginFn)(const ZoltpHostInfo* host, const ZoltpChipInfo* chip,
                                  const char* pluginFile);
typedef void (*ZoltpFinishPluginFn)(void);

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(CZoltpPluginFunctions) == ZOLTP_PLUGIN_FUNCTION_COUNT * sizeof(void*),
              "the function table is 17 pointers");
static_assert(sizeof(WPARAM) == sizeof(void*) && sizeof(LPARAM) == sizeof(void*), "pointer-sized parameters");
#endif
