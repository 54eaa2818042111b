# Passes ctest's output through, but where ctest lists the tests that "did
# not run", gives each skipped test one line with the reason the test gave
# (GTEST_SKIP's message, from ctest's log of the run):
#   Skipped: <test>: <reason>
# Tests that did not run for another reason stay listed as ctest lists them.
#   ctest ... | awk -v logfile=<build>/Testing/Temporary/LastTest.log -f scripts/skip-reasons.awk

function reasons(   line, name, skipped, n) {
    # "12/345 Testing: <name>" starts a test's part of the log; the line after
    # "<file>:<line>: Skipped" is the reason it gave.
    while ((getline line < logfile) > 0) {
        if (match(line, /^[0-9]+\/[0-9]+ Testing: /)) {
            name = substr(line, RLENGTH + 1)
            skipped = 0
        } else if (line ~ /: Skipped$/) {
            skipped = 1
        } else if (skipped && line != "") {
            if (!(name in why))
                why[name] = line
            skipped = 0
        }
    }
    close(logfile)
}

BEGIN { mode = 0; others = 0; count = 0; after = 0 }

mode == 0 {
    if ($0 == "The following tests did not run:") {
        mode = 1
        next
    }
    print
    fflush()
    next
}

mode == 1 && /^\t/ {
    entry = $0
    if (sub(/ \(Skipped\)$/, "", entry)) {
        sub(/^\t *[0-9]+ - /, "", entry)
        skippedNames[++count] = entry
    } else {
        otherLines[++others] = $0
    }
    next
}

{
    mode = 2
    afterLines[++after] = $0
}

END {
    if (mode == 0)
        exit
    # ctest is done: its log is whole.
    reasons()
    if (others > 0) {
        print "The following tests did not run:"
        for (i = 1; i <= others; ++i)
            print otherLines[i]
    }
    for (i = 1; i <= count; ++i)
        print "Skipped: " skippedNames[i] ": " (skippedNames[i] in why ? why[skippedNames[i]] : "(no reason given)")
    for (i = 1; i <= after; ++i)
        print afterLines[i]
}
