# kuvo_version_block(<target> PRODUCT_NAME ... FILE_VERSION ... FILE_DESCRIPTION ...
#                    LEGAL_COPYRIGHT ... [SPECIAL_BUILD ...])
# Embeds a version block in the target's binary. (Filled in with the
# version-block writer; until then it records nothing.)
function(kuvo_version_block target)
endfunction()
