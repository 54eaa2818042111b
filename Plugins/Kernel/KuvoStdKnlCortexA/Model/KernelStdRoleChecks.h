#pragma once

// What the generators write into C, checked before the first file is
// written: every text the kernel's scripts write, in its C role (ZoltCRole.h);
// the ID names against each other and against the names the generated files'
// headers define; the function and variable names against the ID names,
// those names and each other's declarations; and the names an expression
// uses against what they stand for.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CKernelStdConfigs;
class CKernelStdNames;

// Where an expression is written: extended information (a VP_INT), a
// driver's control block (a VP) or a pool's block size (an integer constant
// expression, also an array's size).
enum class KernelStdExpressionUse { kInformation, kControlBlock, kBlockSize };

// What a name of the project stands for in its expressions: kernel_id.h's
// macros, the functions and the control blocks kernel_cfg.c declares.
enum class KernelStdProjectName { kOther, kId, kFunction, kBlock };
using KernelStdProjectNames = std::function<KernelStdProjectName(std::string_view name)>;

// What is wrong with an expression that its role takes, given the names it
// can use, in the plug-in's UI language; "" when it will do. blocks is the
// number of blocks of a pool (kBlockSize only). A name that neither the
// project nor defined declares is refused, and so is sizeof of a struct
// none of defined's headers completes, unless undeclaredTaken: the header
// the project adds is one the check cannot read, and may declare or complete it.
std::string KernelStdExpressionProblem(std::string_view text, KernelStdExpressionUse use,
                                       const CKernelStdNames& defined, const KernelStdProjectNames& project,
                                       uint32_t blocks = 1, bool undeclaredTaken = false);

// One line per text of the configs that its role does not take, then per
// name that clashes, then per expression that cannot stand where it is
// written, in the plug-in's UI language. reported: "<object>\n<key>" of the
// values earlier checks named already (not named again).
// expressionNames: what kernel_cfg.c's expressions can name besides the
// project's own (defined, and the header the project adds); undeclaredTaken
// as above.
std::vector<std::string> KernelStdCheckRoles(const CKernelStdConfigs& configs, const CKernelStdNames& defined,
                                             const std::unordered_set<std::string>& reported,
                                             const CKernelStdNames* expressionNames = nullptr,
                                             bool undeclaredTaken = false);
