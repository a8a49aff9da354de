/* listing.c: a small program for the listing tests */
#include <stdio.h>

static int value_1(int x)	/* tab */
{	return x * 1;	}
static int value_2(int x)	/* tab */
{	return x * 2;	}
static int value_3(int x)	/* tab */
{	return x * 3;	}
static int value_4(int x)	/* tab */
{	return x * 4;	}
static int value_5(int x)	/* tab */
{	return x * 5;	}
static int value_6(int x)	/* tab */
{	return x * 6;	}
static int value_7(int x)	/* tab */
{	return x * 7;	}
static int value_8(int x)	/* tab */
{	return x * 8;	}
static int value_9(int x)	/* tab */
{	return x * 9;	}
static int value_10(int x)	/* tab */
{	return x * 10;	}
static int value_11(int x)	/* tab */
{	return x * 11;	}
static int value_12(int x)	/* tab */
{	return x * 12;	}
static int value_13(int x)	/* tab */
{	return x * 13;	}
static int value_14(int x)	/* tab */
{	return x * 14;	}
static int value_15(int x)	/* tab */
{	return x * 15;	}
static int value_16(int x)	/* tab */
{	return x * 16;	}
static int value_17(int x)	/* tab */
{	return x * 17;	}
static int value_18(int x)	/* tab */
{	return x * 18;	}
static int value_19(int x)	/* tab */
{	return x * 19;	}
static int value_20(int x)	/* tab */
{	return x * 20;	}
static int value_21(int x)	/* tab */
{	return x * 21;	}
static int value_22(int x)	/* tab */
{	return x * 22;	}
static int value_23(int x)	/* tab */
{	return x * 23;	}
static int value_24(int x)	/* tab */
{	return x * 24;	}
static int value_25(int x)	/* tab */
{	return x * 25;	}
static int value_26(int x)	/* tab */
{	return x * 26;	}
static int value_27(int x)	/* tab */
{	return x * 27;	}
static int value_28(int x)	/* tab */
{	return x * 28;	}
static int value_29(int x)	/* tab */
{	return x * 29;	}
static int value_30(int x)	/* tab */
{	return x * 30;	}
int main(void) { printf("%d\n", value_1(2) + value_2(3) + value_3(4) + value_4(5) + value_5(6) + value_6(7)); return 0; }
/* end */
