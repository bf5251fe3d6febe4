# The headers explain their declarations in plain // comments standing on
# lines of their own; Doxygen reads those lines as /// comments. Comments
# after code on the same line stay plain, and so do //! and /// lines, and
# the comments above Qt's class information, which has no declaration a
# comment could document.
function flush(plain,    i) {
    for (i = 1; i <= held; ++i)
        print plain ? lines[i] : asDoc(lines[i])
    held = 0
}
function asDoc(line) {
    if (line ~ /^[[:space:]]*\/\/$/ || line ~ /^[[:space:]]*\/\/[^\/!]/)
        sub(/\/\//, "///", line)
    return line
}
/^[[:space:]]*\/\// { lines[++held] = $0; next }
/^[[:space:]]*Q_CLASSINFO/ { flush(1); print; next }
{ flush(0); print }
END { flush(0) }
