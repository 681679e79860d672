# awk -f digest_changes.awk OLD.json NEW.json: one line per changed value of two digests. Arrays
# show their first changed entries by index.
function value(line) {
    sub(/^[^:]*: /, "", line)
    sub(/,$/, "", line)
    return line
}
function name(line) {
    sub(/^ *"/, "", line)
    sub(/".*$/, "", line)
    return line
}
function compareArrays(field, a, b,    x, y, n, m, i, shown, more) {
    gsub(/[\[\]]/, "", a)
    gsub(/[\[\]]/, "", b)
    n = split(a, x, ",")
    m = split(b, y, ",")
    if (n != m) {
        printf "  %s: %d entries -> %d\n", field, n, m
        return
    }
    for (i = 1; i <= n; ++i) {
        if (x[i] != y[i]) {
            if (shown < 8) {
                printf "  %s[%d]: %s -> %s\n", field, i - 1, x[i], y[i]
            } else {
                ++more
            }
            ++shown
        }
    }
    if (more > 0) {
        printf "  %s: %d more entries changed\n", field, more
    }
}
FNR == NR {
    if ($0 ~ /^  "/) old[name($0)] = value($0)
    next
}
$0 ~ /^  "/ {
    field = name($0)
    now = value($0)
    seen[field] = 1
    if (!(field in old)) {
        printf "  %s: new, %s\n", field, substr(now, 1, 60)
    } else if (old[field] != now) {
        if (now ~ /^\[/) compareArrays(field, old[field], now)
        else printf "  %s: %s -> %s\n", field, old[field], now
    }
}
END {
    for (field in old) {
        if (!(field in seen)) printf "  %s: gone\n", field
    }
}
