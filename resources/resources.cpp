// The program's pictures live in the resource bundle that this library carries.
