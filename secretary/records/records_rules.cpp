// The rules of the church records live in the files that each piece of
// work adds through its fragment; this file keeps the library whole when
// none is built.
