#include "boardview.h"

BoardView::~BoardView() = default;
