// The resource library's one source of its own; the files come in through the
// resource compiler.
