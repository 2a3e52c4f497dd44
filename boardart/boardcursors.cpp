// The twelve piece cursors, painted by boardartgen, live in this library's
// resources under ":/cursors/c<piece><w|b>.png".
